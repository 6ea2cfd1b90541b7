// SPDX-License-Identifier: GPL-3.0-or-later
#define ROTATIONSKURVEN_KERNEL avx512
// Eight doubles fill a 512-bit register.
#define ROTATIONSKURVEN_KERNEL_LANES 8
// 8 × 2 = 16 columns a group.
#define ROTATIONSKURVEN_KERNEL_BLOCKS 2
#include "CurveKernelBody.h"
