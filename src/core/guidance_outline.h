#pragma once

#include "core/outline.h"

// The tutorial outline the program starts with when no file is given: the keys, the caption's
// counters and a way of organising notes, 46 nodes under one top-level node.
Outline GuidanceOutline();
