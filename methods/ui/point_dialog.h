// Dialog 310, Entering the data points: one point, typed as x and y.
#pragma once

#include "platform/messages.h"

// What the last dialog 310 gave: a point, or a cancel.
struct EnteredPoint {
    bool accepted; // false when the dialog was cancelled or never opened
    double x;
    double y;
};

// The outcome of the last dialog 310.
extern EnteredPoint entered_point;

// The procedure of dialog 310. It shows the point number of the work table's last index + 1.
std::int32_t PROCDLGENTPTO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                           std::int32_t long_param);
