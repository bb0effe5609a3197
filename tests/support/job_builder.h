/*
 * Builds a JobData from short lists of stock and pieces, so that a test can state its whole job in
 * one call.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "records/records.h"

namespace pw {

struct Piece {
  double length, height;
  int qty;
};
struct Stock {
  double length, height;
  int qty;
};

// A job of these stock sheets and pieces, in the order given.
inline JobData MakeJob(std::vector<Stock> stock, std::vector<Piece> pieces, double kerf) {
  JobData job;
  for (std::size_t k = 0; k < stock.size(); ++k) {
    // The record counts sizes and pieces from 1 and the vectors from 0, so stock[0] becomes size
    // 1.
    const int n = static_cast<int>(k) + 1;
    job.SetSheetLength(n, stock[k].length);
    job.SetSheetHeight(n, stock[k].height);
    job.SetSheetQuantity(n, static_cast<std::int16_t>(stock[k].qty));
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    job.SetPieceLength(n, pieces[i].length);
    job.SetPieceHeight(n, pieces[i].height);
    job.SetPieceQuantity(n, static_cast<std::int16_t>(pieces[i].qty));
  }
  // The kerf belongs to the job as a whole.
  job.SetSawKerf(kerf);
  return job;
}

}  // namespace pw
