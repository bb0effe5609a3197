#pragma once

// The standard class instances of two-dimensional bin packing (Berkey-Wang
// classes 1-6, Martello-Vigo 7-10), one a line:
// "clCC_NNN_II;types;W;H;w,h[,count];...", read as jobs.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/piece_table.h"
#include "records/piece_order.h"
#include "records/records.h"

namespace pw {

struct ClassInstance {
  std::string name;
  int cls = 0, items = 0;
  JobData job;  // one stock size of 999 sheets, kerf 0, pieces by decreasing area
};

// The instances of 20 and 40 items a job holds; false for any other line.
inline bool ParseClassInstance(const std::string& line, ClassInstance& out) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ';');) fields.push_back(f);
  if (fields.size() < 5 || fields[0].rfind("cl", 0) != 0) return false;
  out.name = fields[0];
  out.cls = std::stoi(fields[0].substr(2, 2));
  out.items = std::stoi(fields[0].substr(5, 3));
  if (out.items != 20 && out.items != 40) return false;
  out.job = JobData{};
  out.job.SetSheetLength(1, std::stod(fields[2]));
  out.job.SetSheetHeight(1, std::stod(fields[3]));
  out.job.SetSheetQuantity(1, 999);
  int n = 0;
  for (std::size_t i = 4; i < fields.size(); ++i) {
    double w = 0, h = 0;
    int count = 1;
    if (std::sscanf(fields[i].c_str(), "%lf,%lf,%d", &w, &h, &count) < 2 || ++n > kRunPieceSizes) return false;
    out.job.SetPieceLength(n, w);
    out.job.SetPieceHeight(n, h);
    out.job.SetPieceQuantity(n, static_cast<std::int16_t>(count));
  }
  OrderPiecesByArea(out.job);
  return true;
}

// Every such instance of a file (none when it cannot be read).
inline std::vector<ClassInstance> ReadClassInstances(const std::string& file) {
  std::vector<ClassInstance> instances;
  std::ifstream in(file);
  ClassInstance inst;
  for (std::string line; std::getline(in, line);)
    if (ParseClassInstance(line, inst)) instances.push_back(inst);
  return instances;
}

}  // namespace pw
