#pragma once

// ngspice as a child program: started with an argument list (no shell) in
// a temporary folder of its own, in batch mode, with a time limit after
// which it and whatever it started are killed; the deck's .meas results are
// read from what it prints.

#include <map>
#include <string>
#include <vector>

struct TSimulationRun {
    std::map<std::string, double> measures;  // name -> value, as ngspice printed them
    std::string error;                       // one line; empty when ngspice finished
    double seconds = 0;                      // wall time of the child
    // With waveforms: the run's time (s), the LX voltage (V) and the LED
    // current (A), point by point, from ngspice's raw file.
    std::vector<double> time, lx, ledCurrent;
};

// The program is ngspice on the PATH, or $MIC3201CALC_NGSPICE; the time limit
// 60 s, or $MIC3201CALC_NGSPICE_SECONDS (both for the tests' stand-ins).
TSimulationRun RunNgspice(const std::string& deck, bool waveforms = false);

// The deck written atomically: a temporary file beside `path`, then renamed.
// Returns the error, empty when written.
std::string WriteFileAtomically(const std::string& path, const std::string& text);
