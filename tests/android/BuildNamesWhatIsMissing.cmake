# `make android` on a machine without the Android SDK and NDK: one line for each missing piece,
# a non-zero exit, and nothing built. Each case runs the target with its own environment.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/not-an-sdk)
set(cases
    "unset|ANDROID_HOME is not set|ANDROID_NDK_HOME is not set"
    "not-an-sdk|ANDROID_HOME=${WORK_DIR}/not-an-sdk is not an Android SDK|ANDROID_NDK_HOME=${WORK_DIR}/not-an-sdk is not an Android NDK")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 setting)
  list(GET fields 1 expected_sdk)
  list(GET fields 2 expected_ndk)
  if(setting STREQUAL "unset")
    set(environment --unset=ANDROID_HOME --unset=ANDROID_NDK_HOME)
  else()
    set(environment ANDROID_HOME=${WORK_DIR}/${setting} ANDROID_NDK_HOME=${WORK_DIR}/${setting})
  endif()
    # Run as a developer would, not as a sub-make of the test run.
  list(APPEND environment --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} make --no-print-directory -C ${SOURCE_DIR} android
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    message(FATAL_ERROR "make android (${setting}) succeeded without an SDK:\n${out}${err}")
  endif()
  foreach(expected IN ITEMS "${expected_sdk}" "${expected_ndk}")
    string(FIND "${err}" "make android: ${expected}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "make android (${setting}) does not say \"${expected}\":\n${err}")
    endif()
  endforeach()
  # One line each, nothing else started (no fetching, no building).
  string(REGEX MATCHALL "make android: [^\n]*\n" lines "${err}")
  string(REGEX REPLACE "make android: [^\n]*\n" "" rest "${err}")
  string(REGEX REPLACE "make(\\[[0-9]+\\])?: \\*\\*\\* [^\n]*\n" "" rest "${rest}")
  if(NOT rest STREQUAL "" OR NOT out STREQUAL "")
    message(FATAL_ERROR "make android (${setting}) did more than name what is missing:\n${out}${rest}")
  endif()
endforeach()
