// Draws the web site's QR code that the record and journal image cards carry: the product site's address,
// black on white, at the size the cards draw it (their pictures skip it when it does not load).
// Run: npx tsx web/site/media/drawSiteQr.ts   (writes web/public/images/网站二维码.png)
import { fileURLToPath } from 'node:url'
import QRCode from 'qrcode'
import { productOriginOf } from '../../core/api/apiEnvironment'

const out = fileURLToPath(new URL('../../public/images/网站二维码.png', import.meta.url))
const address = `${productOriginOf(process.env.VITE_PRODUCT_ORIGIN)}/`

await QRCode.toFile(out, address, { type: 'png', errorCorrectionLevel: 'M', margin: 2, width: 240, color: { dark: '#1f1d2bff', light: '#ffffffff' } })
console.log(`wrote ${out} for ${address}`)
