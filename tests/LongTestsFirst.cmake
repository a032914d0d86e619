# Read by CTest after the discovered tests. The sheet checks over whole
# records run for up to half a minute each; started last, as the order of
# discovery has it, they would keep one core busy after all else is done.
foreach(group SectionFixtures CompleteRecords RealRecords1 RealRecords2 RealRecords3 RealRecords4 FuzzCorpus)
    set_tests_properties("Groups/EveryRecordFixture.ChangesNothingThroughASheetClosedWithOkOrCancel/${group}"
                         PROPERTIES COST 1000)
endforeach()
