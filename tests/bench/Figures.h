#pragma once

// Each figure is a ratio of two measurements, which it describes on the standard error. Work that goes wrong is raised,
// so that there is never a figure for it.

/// A convert run's time for a file, over that of a driver that does nothing but run the same macros.
double gdMeasureOverhead();

/// The add-in's own time to record, add and check in 10,000 outputs, over that for 1,000.
double gdMeasureScaling();

/// The host's working set after 500 files of a run, over that after 50.
double gdMeasureMemory();

/// The host's growth in handles for each start of the CAD application, over that of a bare client of the application.
double gdMeasureHandles();
