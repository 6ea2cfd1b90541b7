# SPDX-License-Identifier: GPL-3.0-or-later
rk_qtest(screens_test screens_test.cpp)
target_link_libraries(screens_test PRIVATE ui)
