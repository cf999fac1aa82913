// The record chart as a module of its own (lib/mestul/mestul_record_chart):
// Qt Charts, and the OpenGL libraries it brings, are mapped only when a
// learner first asks for the chart, not at start-up nor in a session
// without it.  The record window reaches the panel (record_chart.h) only
// through the two functions below; what the panel uses of the windows and
// the engines it takes from the program that loads it.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "exercise/record_statistics.h"

namespace mestul {

// How many points a kind's line has at most: a long record is averaged down to it.
inline constexpr int kRecordChartPointsPerKind = 300;

struct RecordChartModule {
  // A new chart panel over parent (a RecordChartPanel); closed runs when its 閉じる is clicked.
  QWidget* (*make)(QWidget* parent, std::function<void()> closed);
  // Draws the figures; damaged and unread are the record reader's (RecordChartPanel::Show).
  void (*show)(QWidget* panel, const RecordStatistics& stats, const std::vector<std::string>& damaged,
               const std::string& unread);
};

// The name of the function the module exports, which returns its RecordChartModule.
inline constexpr const char* kRecordChartModuleEntry = "MestulRecordChartModule";

}  // namespace mestul
