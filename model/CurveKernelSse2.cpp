// SPDX-License-Identifier: GPL-3.0-or-later
#define ROTATIONSKURVEN_KERNEL sse2
// Must stand before the include, whose text sees only earlier definitions.
#define ROTATIONSKURVEN_KERNEL_LANES 2
#define ROTATIONSKURVEN_KERNEL_BLOCKS 3
#include "CurveKernelBody.h"
