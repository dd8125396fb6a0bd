// Schedule blocks and rescheduling. These writes are deliberately not announced as todo changes.
import { fetchClient } from '@/core/api/fetchClient'
import { ApiFailure, apiErrorText } from '@/core/api/apiError'
import type { ScheduleBlock } from './todoTypes'

export interface BlockTimes {
  taskDate: string
  startTime: string
  endTime: string
}

/** A failure keeps the service's text, else the operation's own. */
async function call<T>(path: string, method: string, body: unknown, fallback: string): Promise<T> {
  try {
    return await fetchClient.request<T>(path, { method, body })
  } catch (e) {
    throw new ApiFailure(apiErrorText(e, fallback))
  }
}

const countOf = (data: unknown, key: string): number | undefined => {
  const value = (data as Record<string, unknown> | undefined)?.[key]
  return typeof value === 'number' && Number.isFinite(value) ? value : undefined
}

export const todoScheduleApi = {
  async list(): Promise<ScheduleBlock[]> {
    const data = await call<unknown>('/todos/schedule-blocks', 'GET', undefined, '无法读取时间段')
    if (!Array.isArray(data)) throw new ApiFailure('无法读取时间段')
    return data as ScheduleBlock[]
  },

  async save(todoId: number, blockId: number | 'primary' | null, times: BlockTimes): Promise<void> {
    const path = blockId === null ? `/todos/${todoId}/schedule-blocks` : `/todos/${todoId}/schedule-blocks/${blockId}`
    await call(path, blockId === null ? 'POST' : 'PUT', times, '保存失败')
  },

  async remove(todoId: number, blockId: number | 'primary'): Promise<void> {
    await call(`/todos/${todoId}/schedule-blocks/${blockId}`, 'DELETE', undefined, '删除失败')
  },

  async reschedule(todoId: number, taskDate: string, includeChildren = true): Promise<number> {
    const data = await call(`/todos/${todoId}/reschedule`, 'PUT', { taskDate, includeChildren }, '迁移失败')
    return countOf(data, 'count') ?? 0
  },

  async rescheduleOverdue(beforeDate: string, taskDate: string): Promise<{ taskCount: number; groupCount: number }> {
    const data = await call('/todos/reschedule-overdue', 'PUT', { beforeDate, taskDate }, '批量迁移失败')
    const taskCount = countOf(data, 'count') ?? 0
    return { taskCount, groupCount: countOf(data, 'groupCount') ?? taskCount }
  },
}
