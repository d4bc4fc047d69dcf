/*
 * Starts GoogleTest and an offscreen application that outlives the test run.
 */
#include "support/driver.h"

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = korvale::startOffscreen(argc, argv);
    return RUN_ALL_TESTS();
}
