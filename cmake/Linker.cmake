# LLVM's linker when the toolchain can use it: the suite links some thirty programs against the static
# game library, and lld links each in a fraction of the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TOLVANE_HAVE_LLD)
if(TOLVANE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
