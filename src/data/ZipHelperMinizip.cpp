/*
 * Builds the table of minizip functions on the first call and returns that same constant instance
 * from then on.
 */
#include "data/ZipHelperMinizip.h"

const MinizipApi& Minizip() {
    // The initialisers are positional and must follow the member order of MinizipApi; swapping
    // unzGoToFirstFile and unzGoToNextFile would still compile.
    static const MinizipApi api{&::zipOpen2_64,
                                &::zipOpenNewFileInZip3_64,
                                &::zipWriteInFileInZip,
                                &::zipCloseFileInZip,
                                &::zipClose,
                                &::unzOpen2_64,
                                &::unzGoToFirstFile,
                                &::unzGoToNextFile,
                                &::unzGetCurrentFileInfo64,
                                &::unzOpenCurrentFilePassword,
                                &::unzOpenCurrentFile2,
                                &::unzReadCurrentFile,
                                &::unzCloseCurrentFile,
                                &::unzClose};
    return api;
}
