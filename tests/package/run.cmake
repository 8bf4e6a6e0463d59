# Installs the library in a temporary folder, builds the customer's project there and runs it.
# Takes BUILD_DIR, GENERATOR, COMPILER, SUFFIX (of programs) and, for a cross build, TOOLCHAIN and EMULATOR.
cmake_minimum_required(VERSION 3.21)

set(temporary $ENV{TMPDIR} $ENV{TEMP} /tmp)
list(GET temporary 0 temporary)
string(RANDOM LENGTH 12 random)
file(TO_CMAKE_PATH ${temporary}/qorrvarc-package-${random} root)
set(bin ${root}/prefix/bin)
file(MAKE_DIRECTORY ${bin} ${root}/run)
set(ENV{QORRVARC_RUNTIME_DIR} ${root}/run)

# Runs a command, which must succeed and print what is expected.
function(expect pattern)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${bin} TIMEOUT 240
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output MATCHES "${pattern}")
    file(REMOVE_RECURSE ${root})
    message(FATAL_ERROR "${ARGN}\nended with ${result} and printed:\n${output}")
  endif()
endfunction()

expect(".*" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${root}/prefix)
file(COPY ${CMAKE_CURRENT_LIST_DIR}/ DESTINATION ${root}/source)

# The programs go beside the installed DLLs, which is where Windows looks for those.
expect(".*" ${CMAKE_COMMAND} -S ${root}/source -B ${root}/build -G ${GENERATOR}
       -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
       -DCMAKE_PREFIX_PATH=${root}/prefix
       -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${bin} -DCMAKE_LIBRARY_OUTPUT_DIRECTORY=${bin})
expect(".*" ${CMAKE_COMMAND} --build ${root}/build)

expect("caught 1" ${EMULATOR} ${bin}/customer${SUFFIX})
expect("<DWordValue>800</DWordValue>" ${CMAKE_COMMAND} -E cat settings.xml)
expect("unloaded" ${EMULATOR} ${bin}/host${SUFFIX})
file(REMOVE_RECURSE ${root})
