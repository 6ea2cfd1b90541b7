// SPDX-License-Identifier: GPL-3.0-or-later
#define ROTATIONSKURVEN_KERNEL sse2
#include "CurveKernelBody.h"
