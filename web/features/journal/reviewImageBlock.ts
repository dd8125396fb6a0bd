// The image block as reviews store it: its form is part of the saved data.
import { getFullUrl } from '@/core/api/urlHelper'

export const IMAGE_BLOCK_SELECTOR = '[data-image-container]'
export const IMAGE_SCALES = [25, 50, 75, 100] as const
const BLOCK_STYLE = 'display:flex;flex-direction:column;align-items:center;width:100%;margin:15px 0;'

export function createImageBlock(doc: Document, imagePath: string, originalName?: string): HTMLElement {
  const block = doc.createElement('div')
  block.className = 'image-container'
  block.setAttribute('data-image-container', 'true')
  block.setAttribute('style', BLOCK_STYLE)
  const wrapper = doc.createElement('div')
  wrapper.className = 'image-wrapper'
  wrapper.setAttribute('style', 'display:inline-block;width:75%;max-width:100%;')
  const img = doc.createElement('img')
  img.src = getFullUrl(imagePath)
  img.alt = originalName || '复盘图片'
  img.setAttribute('style', 'width:100%;display:block;')
  img.setAttribute('data-scale', '75')
  img.setAttribute('data-clickable', 'true')
  wrapper.append(img)
  block.append(wrapper)
  return block
}

/** Every block back to a centred column at full width, keeping an alignment chosen later. */
export function normalizeImageBlocks(root: ParentNode): void {
  for (const block of root.querySelectorAll<HTMLElement>(IMAGE_BLOCK_SELECTOR)) {
    const align = block.style.alignItems || 'center'
    block.classList.add('image-container')
    block.setAttribute('style', BLOCK_STYLE.replace('align-items:center', `align-items:${align}`))
  }
}

/** Sets the wrapper to a share of the editing area's width. */
export function scaleImageBlock(block: HTMLElement, scale: number, areaWidth: number): void {
  const wrapper = block.querySelector<HTMLElement>('.image-wrapper')
  const img = block.querySelector('img')
  if (!wrapper || !img) return
  wrapper.style.width = `${Math.round((areaWidth * scale) / 100)}px`
  img.setAttribute('data-scale', String(scale))
}

/** Sets, replaces or (for a blank text) removes the caption; always as text. */
export function setImageCaption(block: HTMLElement, text: string): void {
  let caption = block.querySelector<HTMLElement>('.image-caption')
  if (!text.trim()) {
    caption?.remove()
    return
  }
  if (!caption) {
    caption = block.ownerDocument.createElement('p')
    caption.className = 'image-caption'
    block.append(caption)
  }
  caption.textContent = text.trim()
}

export function alignImageBlock(block: HTMLElement, side: 'left' | 'center' | 'right'): void {
  block.style.alignItems = side === 'left' ? 'flex-start' : side === 'right' ? 'flex-end' : 'center'
}
