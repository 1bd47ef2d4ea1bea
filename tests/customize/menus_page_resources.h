// The resources of the menus page's tests.
#pragma once

#define IDR_MNU_PAGE_FACTORY 4721
#define IDR_MNU_PAGE_CONTEXT 4722
#define IDR_MNU_PAGE_MASTER 4723
#define IDR_MNU_PAGE_LOOSE_CONTEXT 4724
#define IDR_MNU_PAGE_FACTORY_FILE 4725
