#!/bin/bash
# The printer setting at a print queue of a real print spooler, started here
# and nowhere else: a private cupsd with its own folders and socket, and a
# queue whose device is a file. From the program, "Printer & Screen Output"
# arrives there as one PDF job holding the cover, a page per pattern and the
# summary; the labels as another; a queue that stops accepting jobs gets the
# printer question. Then the PDF file setting: the report beside the job,
# replaced only after the question.
# Usage: e2e_program_pdf_queue.sh PATH/TO/panelwise
set -u
. "$(dirname "$0")/tmux_harness.sh"
. "$(dirname "$0")/program_steps.sh"
program=$(realpath "$1")
sample=$(realpath "$(dirname "$0")/../../samples/CABINET.usr")

cupsd=$(PATH=$PATH:/usr/sbin:/sbin command -v cupsd)
lpadmin=$(PATH=$PATH:/usr/sbin:/sbin command -v lpadmin)
for tool in "$cupsd" "$lpadmin" lp lpstat cupsreject pdfinfo pdftotext; do
  [ -n "$tool" ] && command -v "$tool" >/dev/null ||
    { echo "skipped: the print spooler or poppler-utils is not installed (scripts/test installs them)"; exit 77; }
done
[ -x /usr/lib/cups/filter/pdftopdf ] || { echo "skipped: cups-filters is not installed"; exit 77; }

spool="$E2E_META/cups"
mkdir -p "$spool"/{conf/ppd,requests,cache,state,logs,out}
chmod 0755 "$E2E_META" "$spool" "$spool"/*
chmod 1777 "$spool/requests" "$spool/out"
cat >"$spool/conf/cupsd.conf" <<CONF
Listen $spool/socket
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
{
  echo "ServerRoot $spool/conf"
  echo "RequestRoot $spool/requests"
  echo "TempDir $spool/requests"
  echo "CacheDir $spool/cache"
  echo "StateDir $spool/state"
  echo "ErrorLog $spool/logs/error_log"
  echo "AccessLog $spool/logs/access_log"
  echo "PageLog $spool/logs/page_log"
  echo "FileDevice Yes"
  # As root the spooler runs its filters as its own user lp; as anyone else
  # it runs them as that user.
  [ "$(id -u)" -eq 0 ] || { echo "User $(id -un)"; echo "Group $(id -gn)"; }
} >"$spool/conf/cups-files.conf"
# A printer that takes PDF as it is: the spooler's own pdftopdf, then the file.
cat >"$spool/queue.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PWFILE.PPD"
*Manufacturer: "Test"
*Product: "(PDF file)"
*ModelName: "PDF file"
*ShortNickName: "PDF file"
*NickName: "PDF file"
*PSVersion: "(3010.000) 0"
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*PageSize Letter: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
*PaperDimension Letter: "612 792"
PPD

"$cupsd" -f -c "$spool/conf/cupsd.conf" -s "$spool/conf/cups-files.conf" 2>"$spool/logs/stderr" &
spooler=$!
trap 'kill "$spooler" 2>/dev/null; wait "$spooler" 2>/dev/null; _e2e_cleanup' EXIT
export CUPS_SERVER="$spool/socket"
deadline=$((SECONDS + E2E_TIMEOUT))
until lpstat -r 2>/dev/null | grep -q "is running"; do
  kill -0 "$spooler" 2>/dev/null || e2e_fail "the spooler did not start: $(cat "$spool/logs/stderr" "$spool/logs/error_log" 2>/dev/null)"
  [ $SECONDS -lt $deadline ] || e2e_fail "the spooler did not answer"
  sleep 0.1
done
job="$spool/out/job.pdf"
"$lpadmin" -p shop -E -v "file:$job" -P "$spool/queue.ppd" 2>/dev/null || e2e_fail "the queue could not be made"

# job_arrives WHAT: waits until the queue's device holds a whole PDF, keeps
# it as $E2E_META/WHAT.pdf and empties the device for the next job.
job_arrives() {
  local deadline=$((SECONDS + 30))
  until [ -s "$job" ] && [ -z "$(lpstat -o shop 2>/dev/null)" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "no $1 arrived at the queue: $(tail -5 "$spool/logs/error_log")"
    sleep 0.1
  done
  cp "$job" "$E2E_META/$1.pdf"
  : >"$job"
  pdfinfo "$E2E_META/$1.pdf" >/dev/null 2>&1 || e2e_fail "the $1 that arrived is no PDF"
}
pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }

cd "$E2E_DIR" || exit 1
cp "$sample" CABINET.usr
pw_workshop_settings
printf 'printer = queue\nprint_queue = shop\n' >Panelwise.cfg

pw_start "$program"
pw_retrieve cabinet

# Printer & Screen Output: the whole report, one job of PDF pages.
pw_menu psp
e2e_wait_for "Esc Menu"
job_arrives report
pw_esc
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
# The text with runs of blanks as one, as the pages' columns may space it.
pdftotext -layout "$E2E_META/report.pdf" - | tr -s ' ' >"$E2E_META/report.txt"
for text in "Material Optimization System" "This is the piece layout for sheet number 1" \
            "Part #, Length Height Part Description" "Summary Page" "Grain runs"; do
  grep -qF -- "$text" "$E2E_META/report.txt" || e2e_fail "the report's PDF misses \"$text\""
done
patterns=$(pw_count "This is the piece layout for sheet number" "$E2E_META/report.txt")
[ "$(pages "$E2E_META/report.pdf")" -eq $((patterns + 2)) ] ||
  e2e_fail "$(pages "$E2E_META/report.pdf") pages for a cover, $patterns patterns and a summary"
[ ! -e CABINET-report.pdf ] || e2e_fail "a queue that took the report left a file of it"

# All labels: another job, every sheet's labels in it.
sheets=$(($(stat -c %s BF.lbl) / 5200))
pw_menu pla
pw_answer y "Ready to print labels.  Continue? "
e2e_wait_for "Is the printer positioned at the first label."
pw_esc
pw_wait_menu "labels"
job_arrives labels
pdftotext -layout "$E2E_META/labels.pdf" "$E2E_META/labels.txt"
[ "$(grep -oE 'Sheet Number +[0-9]+' "$E2E_META/labels.txt" | sort -u | wc -l)" -eq "$sheets" ] ||
  e2e_fail "the labels are not those of all $sheets sheets"

# A queue that takes no jobs: the printer question; No prints nothing.
cupsreject shop
pw_menu pla
pw_answer y "Ready to print labels.  Continue? "
e2e_wait_for "Is the printer positioned at the first label."
pw_esc
pw_answer n "Printer Not Ready, Continue Printing?"
pw_wait_menu "labels"
sleep 1
[ ! -s "$job" ] || e2e_fail "a queue not accepting jobs got one"

pw_exit
e2e_wait_exit 0
e2e_stop

# The PDF file setting: the report beside the job, not replaced on No.
printf 'printer = pdf-file\n' >Panelwise.cfg
pw_start "$program"
pw_retrieve cabinet
pw_menu psp
e2e_wait_for "Esc Menu"
pw_esc
pw_wait_menu
[ "$(pages CABINET-report.pdf)" -ge 3 ] || e2e_fail "no report in CABINET-report.pdf"
before=$(md5sum <CABINET-report.pdf)
pw_menu psp
pw_answer n "File Exists.  Over write existing file?"
pw_wait_menu "Perform the Sheet Layout calculations and print reports and/or labels"
[ "$(md5sum <CABINET-report.pdf)" = "$before" ] || e2e_fail "the report was replaced after No"
pw_exit
e2e_wait_exit 0
e2e_stop
e2e_pass "the report and the labels as PDF through a private print spooler and to a file"
