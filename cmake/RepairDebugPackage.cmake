# Run by CPack once the packages are made. CPack's debug-symbol package lists its files
# in md5sums by the absolute path they were staged at and carries no documentation; here
# it gets relative sums and, as Debian's own -dbgsym packages do, its documentation
# folder as a link to that of the package it belongs to and depends on.
foreach(file ${CPACK_PACKAGE_FILES})
  if(NOT file MATCHES "-dbgsym_.*\\.ddeb$")
    continue()
  endif()
  set(root ${file}.unpacked)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb -R ${file} ${root} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find usr -type f -printf "%P\\n" WORKING_DIRECTORY ${root}
                  OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" files "${listed}")
  set(sums "")
  foreach(name ${files})
    if(name)
      file(MD5 ${root}/usr/${name} sum)
      string(APPEND sums "${sum}  usr/${name}\n")
    endif()
  endforeach()
  file(WRITE ${root}/DEBIAN/md5sums "${sums}")
  file(MAKE_DIRECTORY ${root}/usr/share/doc)
  file(CREATE_LINK cindermoor ${root}/usr/share/doc/cindermoor-dbgsym SYMBOLIC)
  file(REMOVE ${file})
  execute_process(COMMAND dpkg-deb --root-owner-group -b ${root} ${file}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
