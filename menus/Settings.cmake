# The settings scene and its parental hold gate.
list(APPEND ZUKA_MENUS_SOURCES SettingScene.cpp SettingSceneGate.cpp)
list(APPEND ZUKA_MENUS_TESTS tests/SettingSceneTest.cpp tests/SettingSceneGateTest.cpp tests/SettingSceneSnapshotTest.cpp)
