// The imprint document as a paged A4 PDF: the page cuts come from the layout boxes of the whole root;
// the root is then rasterised in bands that stay within the engine's canvas limit (a larger canvas
// comes back blank), and each page's strip is drawn from its band.
import type { jsPDF as JsPdf } from 'jspdf'
import type html2canvasType from 'html2canvas'
import { MARGIN_X_MM, pageCuts, pageHeightFor, planBands, stripPlacement, type Box } from './imprintPageCuts'

export const PDF_FAILED = 'PDF导出失败，请重试'
const WIDTH_PX = 658
const SCALE = 1.6
// Chromium draws nothing on a canvas over 32,767 px a side (WebKit limits the area, far above this band).
const MAX_BAND_PX = 30_000
const BOX_SELECTOR = 'h1, h2, h3, h4, h5, h6, p, blockquote, img, table, .bv-imprint-record, .bv-imprint-footer, .bv-imprint-masthead'

export interface PdfLibraries {
  jsPDF: typeof JsPdf
  html2canvas: typeof html2canvasType
}

class ImprintPdfError extends Error {}

const frame = () => new Promise<void>((resolve) => requestAnimationFrame(() => resolve()))

async function settle(root: HTMLElement): Promise<void> {
  await document.fonts?.ready
  await Promise.all([...root.querySelectorAll('img')].map((img) =>
    img.complete ? undefined : new Promise<void>((resolve) => {
      img.addEventListener('load', () => resolve(), { once: true })
      img.addEventListener('error', () => resolve(), { once: true })
    })))
  await frame()
  await frame()
}

interface Block extends Box {
  el: Element
}

function layoutOf(root: HTMLElement): { boxes: Box[]; forced: number[]; bottom: number; blocks: Block[] } {
  const top = root.getBoundingClientRect().top
  const rel = (el: Element) => {
    const r = el.getBoundingClientRect()
    return { top: r.top - top, bottom: r.bottom - top }
  }
  const boxes = [...root.querySelectorAll(BOX_SELECTOR)].map(rel)
  const forced = [...root.querySelectorAll('.bv-imprint-page-break, .bv-imprint-cover + *')].map((el) => rel(el).top)
  const blocks = [...root.children].map((el) => ({ el, ...rel(el) }))
  return { boxes, forced, bottom: root.scrollHeight, blocks }
}

function stamp(pdf: JsPdf): void {
  const count = pdf.getNumberOfPages()
  for (let i = 1; i <= count; i++) {
    pdf.setPage(i)
    pdf.setDrawColor(226, 219, 209)
    pdf.setLineWidth(0.2)
    pdf.line(MARGIN_X_MM, 283, 192, 283)
    pdf.setFont('helvetica', 'normal')
    pdf.setFontSize(7)
    pdf.setTextColor(151, 141, 128)
    pdf.text('VELQUORA IMPRINT', MARGIN_X_MM, 288)
    pdf.text(`${i} / ${count}`, 192, 288, { align: 'right' })
  }
}

/** The PDF of a full imprint document, as a Blob. */
export async function convertImprintHTMLToPDF(html: string, { jsPDF, html2canvas }: PdfLibraries): Promise<Blob> {
  const parsed = new DOMParser().parseFromString(html, 'text/html')
  const sourceRoot = parsed.querySelector('.bv-imprint-export-root')
  if (!sourceRoot) throw new ImprintPdfError('印记导出模板生成失败')
  const styles = [...parsed.querySelectorAll('style')].map((s) => {
    const el = document.createElement('style')
    el.textContent = s.textContent
    return el
  })
  const container = document.createElement('div')
  container.setAttribute('aria-hidden', 'true')
  container.style.cssText = `position:absolute;left:-20000px;top:0;width:${WIDTH_PX}px;background:#fff;`
  try {
    for (const s of styles) document.head.append(s)
    container.append(document.importNode(sourceRoot, true))
    document.body.append(container)
    const root = container.querySelector<HTMLElement>('.bv-imprint-export-root')
    if (!root) throw new ImprintPdfError('印记导出内容为空')
    await settle(root)
    const width = root.offsetWidth
    if (!width || !root.offsetHeight) throw new ImprintPdfError('印记导出内容尺寸异常')

    const { boxes, forced, bottom, blocks } = layoutOf(root)
    const pages = pageCuts(boxes, forced, bottom, pageHeightFor(width))
    const pdf = new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4', compress: true })
    pdf.setProperties({ title: '溪笺印记', subject: '溪笺印记导出', author: 'Velquora', creator: 'Velquora' })
    let first = true
    for (const band of planBands(pages, SCALE, MAX_BAND_PX)) {
      // Only the articles a band touches are copied and drawn, so the work grows with the entries, not
      // with their square; the ones above it are left out, which lifts the band by their height.
      const kept = blocks.filter((b) => b.bottom > band.start && b.top < band.end)
      const skipped = new Set(blocks.filter((b) => !kept.includes(b)).map((b) => b.el))
      const lift = kept[0]?.top ?? 0
      const canvas = await html2canvas(root, {
        scale: SCALE, useCORS: true, allowTaint: false, backgroundColor: '#ffffff', logging: false, imageTimeout: 30_000,
        ignoreElements: (el) => skipped.has(el),
        // x and y are offsets within the rendered element.
        x: 0, y: band.start - lift, width, height: band.end - band.start,
      })
      if (!canvas.width || !canvas.height) throw new ImprintPdfError('印记导出画布为空')
      for (const index of band.pages) {
        const [start, end] = pages[index]!
        const sy = Math.round((start - band.start) * SCALE)
        const sh = Math.max(1, Math.min(canvas.height - sy, Math.round((end - start) * SCALE)))
        const strip = document.createElement('canvas')
        strip.width = canvas.width
        strip.height = sh
        const ctx = strip.getContext('2d')
        if (!ctx) throw new ImprintPdfError('印记PDF分页画布创建失败')
        ctx.fillStyle = '#ffffff'
        ctx.fillRect(0, 0, strip.width, strip.height)
        ctx.drawImage(canvas, 0, sy, canvas.width, sh, 0, 0, canvas.width, sh)
        const place = stripPlacement(sh, canvas.width)
        if (!first) pdf.addPage('a4', 'portrait')
        first = false
        pdf.addImage(strip.toDataURL('image/jpeg', 0.94), 'JPEG', place.x, place.y, place.width, place.height, undefined, 'FAST')
      }
      canvas.width = 0
      canvas.height = 0
    }
    stamp(pdf)
    return pdf.output('blob')
  } catch (e) {
    console.error('Imprint PDF failed:', e instanceof Error ? e.message : e)
    throw new Error(PDF_FAILED, { cause: e })
  } finally {
    container.remove()
    for (const s of styles) s.remove()
  }
}
