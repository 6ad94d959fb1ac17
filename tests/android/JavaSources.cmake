# Compiles the activity and the SDK classes of android/ with the stand-ins and the checks
# (warnings are errors), then runs the checks.
file(GLOB_RECURSE sources ${SOURCE_DIR}/android/app/src/main/java/*.java ${CHECK_DIR}/stand-ins/*.java
     ${CHECK_DIR}/java/*.java)
file(REMOVE_RECURSE ${CLASS_DIR})
file(MAKE_DIRECTORY ${CLASS_DIR})
execute_process(COMMAND ${JAVAC} -Xlint:all -Werror --release 11 -encoding UTF-8 -d ${CLASS_DIR} ${sources}
                RESULT_VARIABLE compiled)
if(NOT compiled EQUAL 0)
  message(FATAL_ERROR "javac failed on the Android sources (${compiled})")
endif()
execute_process(COMMAND ${JAVA} -cp ${CLASS_DIR} StandInSdkCheck RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the Java checks failed (${checked})")
endif()
