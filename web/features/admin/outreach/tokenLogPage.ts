// The personal-token log's paging by 50 and the colour of an action badge.

export const TOKEN_LOG_PAGE = 50

export function tokenLogPage(offset: number, total: number) {
  const pages = Math.max(1, Math.ceil(total / TOKEN_LOG_PAGE))
  return { page: Math.floor(offset / TOKEN_LOG_PAGE) + 1, pages, hasPrevious: offset > 0, hasNext: offset + TOKEN_LOG_PAGE < total, shown: total > TOKEN_LOG_PAGE }
}

const ACTION_TONES: Record<string, string> = {
  AI分析: 'primary',
  新增时间记录: 'success', 新增待办: 'success',
  查看时间记录: 'info', 查看待办: 'info',
  编辑时间记录: 'warning', 更新待办: 'warning',
  删除时间记录: 'danger', 删除待办: 'danger',
  写复盘日记: 'purple', 读复盘日记: 'secondary', 数据分析: 'dark',
}

export function actionTone(action: string): string {
  return ACTION_TONES[action] ?? 'secondary'
}
