// Pasted and chosen images: compressed when that helps, uploaded one after the other, each
// inserted as an image block at the caret.
import { ref } from 'vue'
import { uploadApi } from '@/core/api/services/uploadApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { imageForUpload } from '@/core/media/uploadImageCompression'
import { createImageBlock } from './reviewImageBlock'
import { rangeIn } from './reviewSelection'

export interface UploadedReviewImage {
  imagePath: string
  originalName: string
}

/** Uploads one file; null when the answer carries no image. Fails with "上传失败" on a refused upload. */
export async function uploadReviewImage(file: File): Promise<UploadedReviewImage | null> {
  let answer
  try {
    answer = await uploadApi.uploadImage(await imageForUpload(file))
  } catch {
    throw new Error('上传失败')
  }
  if (answer?.success !== true || !answer.data?.imagePath) return null
  return { imagePath: answer.data.imagePath, originalName: answer.data.originalName || file.name }
}

function insertBlock(area: HTMLElement, image: UploadedReviewImage): void {
  const doc = area.ownerDocument
  const block = createImageBlock(doc, image.imagePath, image.originalName)
  const br = doc.createElement('br')
  const range = rangeIn(area)
  if (range) {
    range.deleteContents()
    range.insertNode(br)
    range.insertNode(block)
  } else area.append(block, br)
  const caret = doc.createRange()
  caret.setStartAfter(br)
  caret.collapse(true)
  const selection = doc.getSelection()!
  selection.removeAllRanges()
  selection.addRange(caret)
}

export function useReviewImages(activeArea: () => HTMLElement | null, changed: () => void) {
  const uploading = ref(false)

  async function insertFiles(files: File[]): Promise<void> {
    const area = activeArea()
    if (!area) return
    uploading.value = true
    try {
      for (const file of files) {
        const image = await uploadReviewImage(file)
        if (image) insertBlock(area, image)
      }
    } finally {
      uploading.value = false
      changed()
    }
  }

  async function onPaste(event: ClipboardEvent): Promise<void> {
    event.preventDefault()
    const items = [...(event.clipboardData?.items ?? [])]
    const images = items.filter((i) => i.kind === 'file' && i.type.startsWith('image/')).map((i) => i.getAsFile()).filter((f): f is File => !!f)
    if (images.length === 0) {
      const text = event.clipboardData?.getData('text/plain') ?? ''
      if (text) document.execCommand('insertText', false, text)
      changed()
      return
    }
    try {
      await insertFiles(images)
      NotificationManager.showSuccess('图片粘贴成功')
    } catch {
      NotificationManager.showError('图片粘贴失败，请重试')
    }
  }

  async function onChosen(input: HTMLInputElement): Promise<void> {
    const files = [...(input.files ?? [])]
    input.value = ''
    if (files.length === 0) return
    try {
      await insertFiles(files)
      NotificationManager.showSuccess('图片上传成功！')
    } catch {
      NotificationManager.showError('图片上传失败，请重试')
    }
  }

  return { uploading, onPaste, onChosen }
}
