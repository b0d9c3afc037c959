/*
 * Runs all tests between OleInitialize and OleUninitialize, on one thread.
 */
#include <gmock/gmock.h>

#include <ole2.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    OleInitialize(nullptr);
    const int nResult = RUN_ALL_TESTS();
    OleUninitialize();
    return nResult;
}
