// SPDX-License-Identifier: GPL-3.0-or-later
#define ROTATIONSKURVEN_KERNEL avx512
#include "CurveKernelBody.h"
