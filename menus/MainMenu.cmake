# The main menu: its build, the choice strips, the intro and the rate-us popup.
list(APPEND ZUKA_MENUS_SOURCES MainScene.cpp MainSceneIntro.cpp MainSceneRateus.cpp)
list(APPEND ZUKA_MENUS_TESTS tests/MainSceneTest.cpp tests/MainSceneStripsTest.cpp tests/MainSceneIntroTest.cpp
  tests/MainSceneRateusTest.cpp tests/MainSceneBackdropLookTest.cpp)
