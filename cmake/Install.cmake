# The library, its public headers and the package that find_package(QORRVArc) finds.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QORRVArc)
install(TARGETS QORRVArc EXPORT QORRVArc)
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT QORRVArc NAMESPACE QORRVArc:: FILE QORRVArcConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(QORRVArcConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QORRVArcConfigVersion.cmake DESTINATION ${package_dir})

# The DLL shares the C++ run-time with its callers, so that buffers and exceptions can cross over.
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH ${path} path)
    file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    install(FILES ${path} TYPE BIN)
  endforeach()
endif()
