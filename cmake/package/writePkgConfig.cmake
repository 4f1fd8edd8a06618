# Run by `cmake --install`: writes qxzertaQOR.pc for the prefix of this install (which
# `--prefix` may change after configuring), so that it names where the files really went.
set(QX_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${QX_${dir}}")
    set(QX_PC_${dir} "${QX_${dir}}")
  else()
    set(QX_PC_${dir} "\${prefix}/${QX_${dir}}")
  endif()
endforeach()
configure_file("${QX_PC_IN}" "${QX_PC_OUT}" @ONLY)
