// The archive's display choices kept in this browser.
import { ref, watch } from 'vue'
import { localStore } from '@/core/storage/safeStorage'

function stored<T>(key: string, read: (raw: string | null) => T, write: (v: T) => string) {
  const value = ref(read(localStore.get(key))) as { value: T }
  watch(() => value.value, (v) => localStore.set(key, write(v)))
  return value
}

const flag = (raw: string | null) => raw === 'true'
const bool = (v: boolean) => String(v)

export function useArchivePrefs() {
  return {
    mode: stored<'list' | 'gallery'>('diary_display_mode', (r) => (r === 'gallery' ? 'gallery' : 'list'), String),
    columns: stored('diary_gallery_columns', (r) => {
      const n = Number(r)
      return Number.isInteger(n) && n >= 2 && n <= 6 ? n : 4
    }, String),
    monthGroups: stored('diary_show_month_groups', flag, bool),
    allCollapsed: stored('diary_all_months_collapsed', flag, bool),
  }
}
