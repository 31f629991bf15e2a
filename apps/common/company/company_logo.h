#pragma once
// The shop logo: a Windows bitmap "Logo.bmp" in the user's data folder, which
// the designer prints on its order and summary forms.

#include <QImage>
#include <QString>

namespace kor::qt {

// The logo's path in `folder`.
QString companyLogoPath(const QString& folder);

// Stores `image` as the logo: flattened onto white (a bitmap has no
// transparency and the logo is printed on paper), written as BMP to a
// temporary file in the folder and renamed over the old logo only once it is
// complete, so a failed write keeps the old logo. Creates the folder when
// needed; false when nothing was stored.
bool saveCompanyLogo(const QImage& image, const QString& folder);

}  // namespace kor::qt
