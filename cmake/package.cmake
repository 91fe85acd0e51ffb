# What a host gets: the targets Tavrin::host and Tavrin::platform, and an installed tree that may be moved.

include(CMakePackageConfigHelpers)

foreach(name platform host)
  add_library(Tavrin::${name} ALIAS tavrin_${name})
  set_target_properties(tavrin_${name} PROPERTIES EXPORT_NAME ${name})
endforeach()
target_compile_features(tavrin_platform PUBLIC cxx_std_20)

file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(regsvr32 PROPERTIES INSTALL_RPATH $ORIGIN/${libdir_from_bindir})
set_target_properties(tavrin tavrin_siblings tavrin_host PROPERTIES INSTALL_RPATH $ORIGIN)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tavrin TYPE INCLUDE)
install(TARGETS tavrin_platform tavrin_host EXPORT Tavrin INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# No host links to a server, so the package has no target for one.
install(TARGETS tavrin tavrin_siblings regsvr32)
install(FILES ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/tavrin.strings TYPE LIB)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Tavrin)
set(version_file ${PROJECT_BINARY_DIR}/TavrinConfigVersion.cmake)
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)
install(EXPORT Tavrin NAMESPACE Tavrin:: FILE TavrinConfig.cmake DESTINATION ${package_folder})
install(FILES ${version_file} DESTINATION ${package_folder})
