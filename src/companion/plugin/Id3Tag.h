// Olvex_v1.clsID3: the ID3 version 1 tag of one file, read and written through TagLib.
#pragma once

#include "companion/Companion.h"

class Id3Tag : public clsID3 {
public:
    void ClearData() override;
    QString ReadTag(QString& path) override;
    QString FileName() const override;
    QString Title() const override;
    void setTitle(const QString& text) override;
    QString Artist() const override;
    void setArtist(const QString& text) override;
    QString Album() const override;
    void setAlbum(const QString& text) override;
    QString Year() const override;
    void setYear(const QString& text) override;
    QString Comments() const override;
    void setComments(const QString& text) override;
    long Genre() const override;
    void setGenre(long genre) override;
    QString writetag(const QString& path) override;
    QString RemoveTag(const QString& path) override;
    void SplitGenres(QComboBox* combo) override;
    void ClearName() override;

    // The genre number of a tag without a genre.
    static constexpr long noGenre = 255;

private:
    QString fileName_;
    QString title_;
    QString artist_;
    QString album_;
    QString year_;
    QString comments_;
    long genre_ = noGenre;
};
