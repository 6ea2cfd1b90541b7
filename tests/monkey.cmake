# SPDX-License-Identifier: GPL-3.0-or-later
# Random actions at the window; MONKEY_SEED and MONKEY_ACTIONS in the environment change the run.
rk_qtest(monkey_test monkey_test.cpp)
target_link_libraries(monkey_test PRIVATE ui)

# The limit for the README's long run, checked without making the run.
add_test(NAME monkey_time_limit COMMAND monkey_test timeLimitCoversTheActions)
set_tests_properties(monkey_time_limit PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MONKEY_ACTIONS=100000")
