// The product site's QR code as a picture of the build, made from the site-address setting, so every card
// that carries it points where this build's site lives.
import QRCode from 'qrcode'
import type { Plugin } from 'vite'

export const SITE_QR_FILE = 'images/site-qr.png'
const SIZE = 332

export function siteQrPng(address: string): Promise<Buffer> {
  return QRCode.toBuffer(address, { type: 'png', width: SIZE, margin: 1, errorCorrectionLevel: 'M' })
}

export function siteQrCode(address: () => string): Plugin {
  return {
    name: 'velquora-site-qr-code',
    async generateBundle() {
      this.emitFile({ type: 'asset', fileName: SITE_QR_FILE, source: await siteQrPng(address()) })
    },
    configureServer(server) {
      server.middlewares.use(async (req, res, next) => {
        if (req.url?.split('?')[0] !== `/${SITE_QR_FILE}`) return next()
        try {
          const png = await siteQrPng(address())
          res.setHeader('Content-Type', 'image/png')
          res.end(png)
        } catch (error) {
          next(error)
        }
      })
    },
  }
}
