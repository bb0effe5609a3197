#pragma once

#include "printing/line_writer.h"
#include "platform/clock.h"
#include "records/records.h"

namespace pw {

// The cover pages of the job report: title, customer and company side by
// side, job name and dates, the stock, the piece list, the notes for the
// cover and the time the job was started. now: the clock at printing.
void PrintCover(LineWriter& out, const CompanyInfo& company, const CustomerInfo& customer,
                const JobData& job, const MessageSet& messages, bool fractional,
                const DateTime& now);

}  // namespace pw
