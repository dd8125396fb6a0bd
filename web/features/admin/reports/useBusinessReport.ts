// The operating report, loaded by the console each time its tab opens.
import { ref, shallowRef } from 'vue'
import { adminReportsApi } from '../adminReportsApi'
import { reportFailure } from './reportTexts'

export function useBusinessReport() {
  const data = shallowRef<unknown>(null)
  const error = ref('')
  let ticket = 0

  async function load(): Promise<void> {
    const mine = ++ticket
    try {
      const body = await adminReportsApi.businessReport()
      if (mine !== ticket) return
      if (!body?.success) throw new Error(body?.message || '')
      data.value = body.data ?? {}
      error.value = ''
    } catch (e) {
      if (mine === ticket) error.value = reportFailure(e, '请稍后重试')
    }
  }

  return { data, error, load }
}
