import { ref } from 'vue'
import { uploadApi } from '@/core/api/services/uploadApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { imageForUpload } from '@/core/media/uploadImageCompression'
import { MEMO_IMAGES_MAX, chooseMemoImages } from './memoImageChoice'

export interface MemoImage {
  path: string
  name: string
  size: number
}

/** The quick input's images: chosen or pasted, re-encoded, uploaded one by one, at most six per save. */
export function useMemoImages() {
  const images = ref<MemoImage[]>([])
  const uploading = ref(false)

  async function add(files: readonly File[], pasted = false): Promise<void> {
    const choice = chooseMemoImages(files, images.value.length)
    for (const name of choice.refused) NotificationManager.showError(`文件 ${name} 不是图片格式`)
    if (choice.overLimit) {
      NotificationManager.showError(
        pasted
          ? `每个事件组最多只能上传${MEMO_IMAGES_MAX}张图片\n当前已有 ${images.value.length} 张，本次粘贴 ${files.length} 张`
          : `每个事件组最多只能上传${MEMO_IMAGES_MAX}张图片`,
      )
    }
    uploading.value = true
    try {
      for (const file of choice.taken) {
        try {
          const sending = await imageForUpload(file)
          const body = await uploadApi.uploadImage(sending)
          if (!body?.success || !body.data?.imagePath) throw new Error(body?.message)
          images.value = [...images.value, { path: body.data.imagePath, name: body.data.originalName ?? file.name, size: body.data.size ?? sending.size }]
        } catch {
          NotificationManager.showError(pasted ? '图片粘贴失败，请重试' : '图片上传失败，请重试')
        }
      }
    } finally {
      uploading.value = false
    }
  }

  function remove(path: string): void {
    if (!window.confirm('确定要删除这张图片吗？')) return
    images.value = images.value.filter((image) => image.path !== path)
  }

  function clear(): void {
    images.value = []
  }

  return { images, uploading, add, remove, clear }
}
