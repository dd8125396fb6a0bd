// A picture of the analytics page as PNG or PDF. The picture libraries load only when asked for.

/** Drawing or saving the picture failed; its text follows "页面截图导出失败: ". */
export class PictureFailure extends Error {
  constructor(cause: unknown) {
    super(cause instanceof Error ? cause.message : '')
    this.name = 'PictureFailure'
  }
}

const A4 = { width: 210, height: 297 }
const MARGIN = 10

export interface PdfPlacement {
  orientation: 'landscape' | 'portrait'
  x: number
  y: number
  width: number
  height: number
}

/** Landscape when the canvas is wider than 1.2 × its height; the image fits the printable area, centred. */
export function pdfPlacement(canvasWidth: number, canvasHeight: number): PdfPlacement {
  const orientation = canvasWidth / canvasHeight > 1.2 ? 'landscape' : 'portrait'
  const page = orientation === 'landscape' ? { width: A4.height, height: A4.width } : A4
  const maxW = page.width - 2 * MARGIN
  const maxH = page.height - 2 * MARGIN
  let width = maxW
  let height = (canvasHeight * maxW) / canvasWidth
  if (height > maxH) {
    height = maxH
    width = (canvasWidth * maxH) / canvasHeight
  }
  return { orientation, x: (page.width - width) / 2, y: (page.height - height) / 2, width, height }
}

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms))

function download(url: string, name: string): void {
  const link = document.createElement('a')
  link.href = url
  link.download = name
  link.click()
}

export async function capturePage(kind: 'png' | 'pdf', fileName: string): Promise<void> {
  const [{ default: html2canvas }, pdf] = await Promise.all([import('html2canvas'), kind === 'pdf' ? import('jspdf') : null])
  window.scrollTo({ top: 0, behavior: 'smooth' })
  await wait(500)
  const toggles = [...document.querySelectorAll<HTMLElement>('.dropdown-toggle, [aria-haspopup="true"]')]
  for (const t of toggles) t.style.visibility = 'hidden'
  await wait(200)
  const target = document.querySelector<HTMLElement>('main') ?? document.querySelector<HTMLElement>('.container-fluid') ?? document.body
  let canvas: HTMLCanvasElement
  try {
    canvas = await html2canvas(target, {
      backgroundColor: '#f8f9fa', scale: 2, useCORS: true, scrollX: 0, scrollY: 0,
      width: target.scrollWidth || window.innerWidth, height: target.scrollHeight || window.innerHeight,
    })
  } catch (e) {
    throw new PictureFailure(e)
  } finally {
    for (const t of toggles) t.style.visibility = ''
  }
  try {
    if (kind === 'png') return download(canvas.toDataURL('image/png', 1), fileName)
    const place = pdfPlacement(canvas.width, canvas.height)
    const doc = new pdf!.jsPDF({ orientation: place.orientation, unit: 'mm', format: 'a4' })
    doc.addImage(canvas.toDataURL('image/png', 0.95), 'PNG', place.x, place.y, place.width, place.height)
    doc.save(fileName)
  } catch (e) {
    throw new PictureFailure(e)
  }
}
