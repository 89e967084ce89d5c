# Configures a parent project that holds this one as a subdirectory, then checks that the
# program's pictures are compiled into its core library: the build must find its own files from
# its own folder, not from the parent's.
# Run as: cmake -DLEXORA_SOURCE=<this project's folder> -DWORK=<scratch folder> -DGENERATOR=<generator> -P <this file>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/parent")
file(WRITE "${WORK}/parent/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.25)\n"
  "project(Parent LANGUAGES CXX)\n"
  "add_subdirectory(\"${LEXORA_SOURCE}\" lexora)\n")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${WORK}/parent" -B "${WORK}/build" -G "${GENERATOR}"
          -DBUILD_TESTING=OFF -DLEXORA_BENCH=OFF
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The project does not configure as a subdirectory:\n${errors}")
endif()
file(READ "${WORK}/build/build.ninja" rules)
string(FIND "${rules}" "qrc_images.cpp" found)
if(found EQUAL -1)
  message(FATAL_ERROR "As a subdirectory the core library is built without the program's pictures")
endif()
file(REMOVE_RECURSE "${WORK}")
