# Sets up the Wine prefix named by WINEPREFIX, if it is not set up yet, then
# waits until every Wine process of it has ended, so that the next test
# starts on a finished prefix and a fresh wineserver.
# usage: cmake [-DSETARCH=setarch -DARCH=x86_64] -DWINE=wine
#   -DWINESERVER=wineserver -P wine_prefix.cmake
set(no_aslr "")
if(SETARCH)
  set(no_aslr ${SETARCH} ${ARCH} -R)
endif()
execute_process(COMMAND ${no_aslr} ${WINE} wineboot --init
  RESULT_VARIABLE boot_status)
if(NOT boot_status EQUAL 0)
  message(FATAL_ERROR "wineboot --init failed: ${boot_status}")
endif()
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE wait_status)
if(NOT wait_status EQUAL 0)
  message(FATAL_ERROR "wineserver -w failed: ${wait_status}")
endif()
