// SPDX-License-Identifier: GPL-3.0-or-later
#define ROTATIONSKURVEN_KERNEL avx2
// Four doubles fill a 256-bit register.
#define ROTATIONSKURVEN_KERNEL_LANES 4
// 4 × 3 = 12 columns a group.
#define ROTATIONSKURVEN_KERNEL_BLOCKS 3
#include "CurveKernelBody.h"
