// The entry points of the zip archive library (minizip) that ZipHelper uses, in one
// table so that the helper's code names them in one place.
#pragma once

#include <minizip/unzip.h>
#include <minizip/zip.h>

struct MinizipApi {
    decltype(&::zipOpen2_64) zipOpen2_64;
    decltype(&::zipOpenNewFileInZip3_64) zipOpenNewFileInZip3_64;
    decltype(&::zipWriteInFileInZip) zipWriteInFileInZip;
    decltype(&::zipCloseFileInZip) zipCloseFileInZip;
    decltype(&::zipClose) zipClose;
    decltype(&::unzOpen2_64) unzOpen2_64;
    decltype(&::unzGoToFirstFile) unzGoToFirstFile;
    decltype(&::unzGoToNextFile) unzGoToNextFile;
    decltype(&::unzGetCurrentFileInfo64) unzGetCurrentFileInfo64;
    decltype(&::unzOpenCurrentFilePassword) unzOpenCurrentFilePassword;
    decltype(&::unzOpenCurrentFile2) unzOpenCurrentFile2;
    decltype(&::unzReadCurrentFile) unzReadCurrentFile;
    decltype(&::unzCloseCurrentFile) unzCloseCurrentFile;
    decltype(&::unzClose) unzClose;
};

const MinizipApi& Minizip();
