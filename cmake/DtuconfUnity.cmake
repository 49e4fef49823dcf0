# Compiling several files as one: each file would otherwise read the same Qt headers and compile the same inline
# Qt functions again; in a batch, that happens once. A batch stays small enough that the batches of two targets
# keep two cores busy. Off for editing one file over and over (a change then compiles its file alone, with the
# precompiled headers): -DDTUCONF_UNITY=OFF.
option(DTUCONF_UNITY "Compile the files of each library and of each test folder in batches" ON)
if(DTUCONF_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 32)
endif()
