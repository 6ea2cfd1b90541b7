# SPDX-License-Identifier: GPL-3.0-or-later
rk_gtest(model_test model_test.cpp)
target_link_libraries(model_test PRIVATE model)
