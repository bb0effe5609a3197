/*
 * Builds the whole index page as one HTML string. LayoutIndexHtml appends in page order: the
 * pattern table, the summary text, the job's cut totals, the banding table when details are given,
 * then a section per pattern with its inline drawing and cut table. The helpers return finished
 * markup and escape their own text, except SummaryText, whose plain text the caller still has to
 * convert. PatternFileName gives both the section ids and the links to the drawing files; those
 * links are relative, so the page belongs in the same folder as the drawings.
 */
#include "printing/svg_index.h"

#include <algorithm>

#include "printing/cut_list_page.h"
#include "printing/cut_list_text.h"
#include "printing/line_writer.h"
#include "printing/summary_page.h"
#include "printing/svg_drawing.h"
#include "printing/print_fields.h"
#include "printing/svg_markup.h"
#include "records/banding_totals.h"
#include "records/format.h"

namespace pw {

namespace {

// The print rules stand last so that they win over the screen rules with the same selectors, such
// as the grey background of pre.
constexpr std::string_view kStyle =
    "body{font-family:'DejaVu Sans',Arial,Helvetica,sans-serif;margin:24px;color:#111}"
    "h1{font-size:22px;margin:0 0 12px}h2{font-size:17px;margin:18px 0 8px}"
    "table{border-collapse:collapse}th,td{border:1px solid #999;padding:3px 8px}"
    "td.n{text-align:right}pre{font-size:12px;background:#f6f6f6;padding:8px;overflow-x:auto}"
    "section.drawing{display:flex;flex-wrap:wrap;gap:16px;align-items:flex-start}"
    "section.drawing svg{max-width:100%;height:auto;display:block}"
    "table.cuts{font-size:12px}table.cuts td,table.cuts th{padding:1px 6px}"
    "@media print{@page{margin:12mm}body{margin:0}pre{background:none}a{color:inherit;"
    "text-decoration:none}section.drawing{break-before:page;page-break-before:always}"
    // Each drawing starts a page whole; a long cut table runs on after it.
    "section.drawing svg{max-height:150mm;break-inside:avoid;page-break-inside:avoid}"
    "table.cuts{font-size:8pt}table.cuts td,table.cuts th{padding:0 4px}}";

// The summary page as it prints, without its page breaks and the empty
// lines around it.
std::string SummaryText(const RunSummary& summary, const JobData& job, bool fractional) {
  TextLineWriter page;
  PrintSummaryPage(page, summary, job, /*one_layout_per_page=*/true, fractional);
  std::string text;
  // With the carriage returns gone every line ends in a single '\n', which the trimming below and
  // the line split in LayoutIndexHtml count on.
  for (char c : page.Text())
    if (c != '\r' && c != '\f') text += c;
  const auto first = text.find_first_not_of('\n');
  // A page of nothing but line ends gives an empty string; substr would throw if it were given
  // npos as its start.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of('\n');
  text = text.substr(first, last - first + 1);
  // Runs of empty lines shrink to one.
  std::string out;
  // Two line ends in a row make one empty line, so a third is dropped: "a\n\n\n\nb" comes out as
  // "a\n\nb".
  for (char c : text)
    if (!(c == '\n' && out.ends_with("\n\n"))) out += c;
  return out;
}

// The cut list beside a drawing, as the printed cut page lists it.
std::string CutTable(const CutSequence& cuts, bool fractional) {
  // A pattern without a cut list shows the reason from Failure in place of the table.
  if (!cuts.Cuttable()) return "<p class=\"cuts\">" + XmlEscaped(cuts.Failure) + "</p>\n";
  std::string html =
      "<table class=\"cuts\">\n<tr><th>Cut</th><th>Stage</th><th>Direction</th><th>Fence</th>"
      "<th>Length</th><th>Part</th></tr>\n";
  // Escapes its text, so callers pass plain strings; `number` picks the class that kStyle aligns
  // to the right.
  const auto cell = [](const std::string& text, bool number) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + XmlEscaped(text) + "</td>";
  };
  for (const CutListRow& r : CutListRows(cuts, fractional))
    html += "<tr>" + cell(r.Number, true) + cell(r.Stage, true) + cell(r.Direction, false) +
            cell(r.Fence, true) + cell(r.Length, true) + cell(r.Part, false) + "</tr>\n";
  // The totals row spans the six columns of the heading; a column added there needs a wider
  // colspan here.
  return html + "<tr><td colspan=\"6\">" +
         XmlEscaped("Sheet totals: " + CutTotalsText(cuts.Totals, fractional)) +
         "</td></tr>\n</table>\n";
}

// Band by band, the banding of every piece the patterns cut.
std::string BandingTable(const std::vector<DrawnPattern>& patterns, const JobData& job,
                         const PieceDetails& details, bool fractional) {
  BandingCount count;
  // ExtraSheets leaves out the first sheet, so a pattern with 2 extra sheets counts 3 times.
  for (const DrawnPattern& p : patterns) count.AddPattern(p.Layout, p.ExtraSheets + 1);
  const std::vector<BandTotal> totals = count.Totals(job, details);
  // Without banded edges the heading is left out along with the table.
  if (totals.empty()) return {};
  std::string html =
      "<h2>Edge banding</h2>\n<table class=\"banding\">\n<tr><th>Band</th><th>Edges</th>"
      "<th>Length</th></tr>\n";
  for (const BandTotal& t : totals)
    html += "<tr><td>" + XmlFromCodePage(t.band) + "</td><td class=\"n\">" +
            std::to_string(t.edges) + "</td><td class=\"n\">" +
            XmlEscaped(ReportMeasure(t.length, fractional, 1)) + "</td></tr>\n";
  return html + "</table>\n";
}

}  // namespace

std::string LayoutIndexHtml(const std::vector<DrawnPattern>& patterns, const RunSummary& summary,
                            const JobData& job, std::string_view job_name, bool fractional,
                            const PieceDetails* details) {
  // Escaped here once, since it goes as it stands into both the title element and the heading.
  const std::string title =
      job_name.empty() ? "Cutting patterns" : "Cutting patterns: " + XmlFromCodePage(job_name);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
      "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n<h1>" + title +
      "</h1>\n";
  html +=
      "<table class=\"patterns\">\n<tr><th>Sheets</th><th>Cut on</th><th>Stock size</th>"
      "<th>Sheet size</th><th>Material used</th><th>Cuts</th><th>Cut length</th><th>Stages</th>"
      "<th>Drawing</th></tr>\n";
  JobCutTotals job_cuts;
  for (const DrawnPattern& p : patterns) {
    const std::string file = PatternFileName(p);
    // The first cell jumps to the drawing's section on this page, the last opens its own file. The
    // file name goes in unescaped, so it has to stay free of markup characters, as in
    // sheet-001.svg. A pattern without a cut list fills the cut, length and stage columns with one
    // cell three wide, which keeps the drawing link under its heading.
    html +=
        "<tr><td><a href=\"#" + file + "\">" + XmlEscaped(PatternSheetsText(p)) +
        "</a></td><td class=\"n\">" + std::to_string(p.ExtraSheets + 1) + "</td><td class=\"n\">" +
        std::to_string(p.CurSize) + "</td><td class=\"n\">" +
        XmlEscaped(ReportMeasure(p.SheetLength, fractional, 1) + " by " +
                   ReportMeasure(p.SheetHeight, fractional, 1)) +
        "</td><td class=\"n\">" + FormatFixed(p.SheetEfficiency, 0, 1) + "%</td>" +
        (p.Cuts.Cuttable()
             ? "<td class=\"n\">" + std::to_string(p.Cuts.Totals.Cuts) + "</td><td class=\"n\">" +
                   XmlEscaped(CutMeasureText(p.Cuts.Totals.Length, fractional)) +
                   "</td><td class=\"n\">" + std::to_string(p.Cuts.Totals.Stages) + "</td>"
             : "<td colspan=\"3\">no cut list</td>") +
        "<td><a href=\"" + file + "\">" + file + "</a></td></tr>\n";
    // Weighted by the sheets cut with the pattern, so the job's totals cover physical sheets and
    // not just patterns.
    job_cuts.Add(p.Cuts, p.ExtraSheets + 1);
  }
  html += "</table>\n<h2>Summary</h2>\n<pre class=\"summary\">";
  // Line by line: a line end is no character of the code page's glyphs.
  const std::string summary_text = SummaryText(summary, job, fractional);
  // Takes one line per pass, and min turns "no further line end" into the end of the text. For
  // "ab\ncd" the first pass writes "ab" and a line end and sets at to 3; the second finds end = 5,
  // writes "cd" without a line end and sets at to 6, past the size, which ends the loop.
  for (std::size_t at = 0; at <= summary_text.size();) {
    const std::size_t end = std::min(summary_text.find('\n', at), summary_text.size());
    html += XmlFromCodePage(std::string_view(summary_text).substr(at, end - at));
    if (end < summary_text.size()) html += '\n';
    at = end + 1;
  }
  html += "</pre>\n<p class=\"cut-totals\">" + XmlEscaped(JobCutTotalsLine(job_cuts, fractional)) +
          "</p>\n";
  if (details) html += BandingTable(patterns, job, *details, fractional);
  for (const DrawnPattern& p : patterns) {
    // The id has to match the href in the pattern table, and the class drawing is what starts a
    // new page in print.
    html += "<section class=\"drawing\" id=\"" + PatternFileName(p) + "\">\n" +
            PatternSvg(p, job, fractional, details) + CutTable(p.Cuts, fractional) + "</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace pw
