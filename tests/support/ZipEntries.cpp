/*
 * Joins entry names and uncompressed contents in the archive's stored order, so the same entries
 * in another order give a different result.
 */
#include "tests/support/ZipEntries.h"

#include <QFile>
#include <zip.h>

QByteArray ZipEntries(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return "not a zip archive";
    QByteArray entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        // A short read counts as failed, so partial contents never pass for an entry's bytes.
        const bool read = file && zip_fread(file, bytes.data(), stat.size) == zip_int64_t(stat.size);
        if (file)
            zip_fclose(file);
        entries += QByteArray(stat.name) + '\n' + (read ? bytes : QByteArray("unreadable")) + '\n';
    }
    zip_close(archive);
    return entries;
}
