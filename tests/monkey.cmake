# SPDX-License-Identifier: GPL-3.0-or-later
# Random actions at the window; MONKEY_SEED and MONKEY_ACTIONS in the environment change the run.
rk_qtest(monkey_test monkey_test.cpp)
target_link_libraries(monkey_test PRIVATE ui)
