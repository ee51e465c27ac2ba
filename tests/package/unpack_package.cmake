# Builds the Debian package with cpack, checks the dependencies dpkg-shlibdeps gave it, and
# unpacks it with dpkg -x into a fresh root for the tests that use the installed files.
#   cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir -P unpack_package.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT}/package
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB debs ${OUT}/package/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb --field ${debs} Depends
  RESULT_VARIABLE status OUTPUT_VARIABLE depends)
string(STRIP "${depends}" depends)
message(STATUS "Depends: ${depends}")
# The libraries the program links come from shlibdeps; the rest are named in the packaging.
foreach(needed libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6svg6
    libqt6sql6-sqlite qt6-qpa-plugins fonts-liberation2)
  string(REPLACE "+" "\\+" pattern "${needed}")
  if(NOT depends MATCHES "(^|, )${pattern}( \\(|,|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg -x ${debs} ${OUT}/root RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg -x failed")
endif()
