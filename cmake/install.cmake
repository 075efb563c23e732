# lib/tsdb_dictionary/ holds the driver with everything that it loads from its own folder.
foreach(library tsdb_dictionary tsdb_platform xbase user_functions messages_en query_engine)
  if(TARGET ${library})
    set_target_properties(${library} PROPERTIES INSTALL_RPATH $ORIGIN)
    install(TARGETS ${library} LIBRARY DESTINATION lib/tsdb_dictionary)
  endif()
endforeach()

# The public headers, and the declarations of COM and Automation in which they are written.
install(DIRECTORY include/tsdb DESTINATION include)
install(FILES src/platform/types.h DESTINATION include/platform)
install(DIRECTORY src/platform/automation src/platform/com DESTINATION include/platform)
