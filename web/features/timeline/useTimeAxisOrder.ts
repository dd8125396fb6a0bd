// One oldest-first or newest-first order for the page, kept in local storage and followed across windows.
import { onBeforeUnmount, ref } from 'vue'
import { localStore } from '@/core/storage/safeStorage'
import type { AxisOrder } from './dayGroups'

export const TIME_AXIS_ORDER_KEY = 'bv-time-axis-order'

const readOrder = (): AxisOrder => (localStore.get(TIME_AXIS_ORDER_KEY) === 'desc' ? 'desc' : 'asc')

const order = ref<AxisOrder>(readOrder())
let listeners = 0
const onStorage = (e: StorageEvent) => {
  if (e.key === TIME_AXIS_ORDER_KEY || e.key === null) order.value = readOrder()
}

export function useTimeAxisOrder() {
  if (listeners++ === 0) {
    order.value = readOrder()
    window.addEventListener('storage', onStorage)
  }
  onBeforeUnmount(() => {
    if (--listeners === 0) window.removeEventListener('storage', onStorage)
  })
  function setOrder(next: AxisOrder): void {
    order.value = next
    localStore.set(TIME_AXIS_ORDER_KEY, next)
  }
  return { order, setOrder }
}
