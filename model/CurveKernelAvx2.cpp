// SPDX-License-Identifier: GPL-3.0-or-later
#define ROTATIONSKURVEN_KERNEL avx2
#include "CurveKernelBody.h"
